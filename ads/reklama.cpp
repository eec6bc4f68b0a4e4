/*
 * Loads the banner list from a container file and answers per-index questions about it. Each
 * record's key holds a four-byte repeat count followed by the link, and each record's data is
 * decoded as a GIF. Every query checks the index first and gives an empty or zero answer when it
 * is out of range, and every change to the list sends the animation back to its start.
 */
#include "ads/reklama.h"

#include "base/byte_codec.h"
#include "gfx/container_records.h"
#include "gfx/graph_error.h"

bool TReklama::Load(std::string* failure) {
  // The list is cleared first, so a failed read leaves it empty rather than holding the previous
  // file's banners.
  Clear();
  const auto bytes = ReadContainerFile(FileName, failure);
  if (!bytes) return false;
  try {
    for (const TContainerRecord& record : SplitContainer(*bytes, FileName)) {
      // A key too short to hold the repeat count is no banner.
      if (!ParseBannerKey(record.Key)) throw TGraphError("banner key too short in " + FileName);
      FEntries.emplace_back(std::string(record.Key), DecodeGif(record.Data));
    }
  } catch (const TGraphError&) {
    // This drops the banners already decoded before the failure, so the list ends up whole or
    // empty.
    Clear();
    return false;
  }
  return true;
}

const std::string& TReklama::GetKey(int index) const {
  // The empty string is static so that the reference returned stays valid after the call.
  static const std::string kNone;
  return InRange(index) ? FEntries[index].first : kNone;
}

const TGifImage* TReklama::GetImage(int index) const { return InRange(index) ? &FEntries[index].second : nullptr; }

std::int32_t TReklama::RepeatCount(int index) const {
  if (!InRange(index)) return 0;
  const std::string& key = FEntries[index].first;
  // Bin4ToInt reads the last four bytes it is given: hand it the first four only.
  return Bin4ToInt(std::string_view(key).substr(0, BannerKeyLinkOffset));
}

std::string TReklama::LinkOf(int index) const {
  if (!InRange(index)) return {};
  const std::string& key = FEntries[index].first;
  // A key of exactly four bytes has no link; for example, a 10-byte key yields the six bytes from
  // its fifth on.
  return key.size() > BannerKeyLinkOffset ? key.substr(BannerKeyLinkOffset) : std::string();
}

void TReklama::Clear() {
  FEntries.clear();
  RestartAnimation();
}

void TReklama::Delete(int index) {
  if (!InRange(index)) return;
  FEntries.erase(FEntries.begin() + index);
  RestartAnimation();
}
