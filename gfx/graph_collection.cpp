/*
 * Loads an image container into decoded images. The file is read whole and split into records,
 * then each key is parsed and each record's data decoded by its kind. Entries keep the record key
 * as a string, so name, kind and colour key are parsed from it again on each access. A failure
 * from a record is rethrown with the file name and record index in front.
 */
#include "gfx/graph_collection.h"

#include <optional>
#include <utility>

#include "base/cp1251.h"
#include "gfx/bmp_decoder.h"
#include "gfx/graph_error.h"
#include "gfx/jpeg_decoder.h"

namespace {

TImage DecodeImage(std::uint8_t kind, std::string_view data) {
  // Only bitmap and JPEG records decode; a metafile or any other kind byte throws.
  switch (kind) {
    case gkBitmap:
      return DecodeBmp(data);
    case gkJPEG:
      return DecodeJpeg(data);
    case gkMetafile:
      throw TGraphError("Windows metafiles (kind 0) are not supported");
    default:
      throw TGraphError("unknown image kind " + std::to_string(kind));
  }
}

}  // namespace

bool TGraphCollection::LoadFromFile(std::string* failure) {
  // Clearing comes first, so a missing or unreadable file leaves the collection empty.
  Clear();
  const std::optional<std::string> bytes = ReadContainerFile(FileName, failure);
  if (!bytes) return false;

  // The records are views into *bytes, which stays alive for the whole loop.
  const std::vector<TContainerRecord> records = SplitContainer(*bytes, FileName);
  for (std::size_t i = 0; i < records.size(); ++i) {
    const auto key = ParseImageKey(records[i].Key);
    const auto where = [&] { return FileName + ", record " + std::to_string(i); };
    if (!key) throw TGraphError(where() + ": key shorter than " + std::to_string(ImageKeyNameOffset) + " bytes");
    try {
      AddGraphic(key->Kind, key->Name, records[i].Data);
    } catch (const TGraphError& e) {
      // The record's name is passed through Utf8 before it goes into the message.
      throw TGraphError(where() + " \"" + Utf8(key->Name) + "\": " + e.what());
    }
    // Through the name, so a repeated name keeps its first image and its last colour key.
    SetColorKey(IndexOfName(key->Name), key->ColorKey);
    if (AfterRecord) AfterRecord();
  }
  return true;
}

void TGraphCollection::AddGraphic(std::uint8_t kind, std::string_view name, std::string_view data) {
  // A repeated name returns before decoding, so its data is never checked.
  if (IndexOfName(name) >= 0) return;
  // Decoded before the entry exists, so a rejected image leaves no half-made entry behind.
  TImage image = DecodeImage(kind, data);
  // The colour key is stored as 0 here; LoadFromFile writes the record's real key straight
  // afterwards.
  FEntries.push_back({MakeImageKey(static_cast<TGraphKind>(kind), 0, name), std::move(image)});
}

int TGraphCollection::IndexOfName(std::string_view name) const {
  // This is a linear scan, so loading n records costs on the order of n squared name comparisons.
  for (std::size_t i = 0; i < FEntries.size(); ++i)
    if (GetName(static_cast<int>(i)) == name) return static_cast<int>(i);
  return -1;
}

std::string_view TGraphCollection::GetName(int index) const {
  return std::string_view(FEntries.at(index).Key).substr(ImageKeyNameOffset);
}

TGraphKind TGraphCollection::GetKind(int index) const {
  // Every stored key comes from MakeImageKey, so the optional is dereferenced without a check.
  return static_cast<TGraphKind>(ParseImageKey(FEntries.at(index).Key)->Kind);
}

std::uint32_t TGraphCollection::GetColorKey(int index) const {
  return ParseImageKey(FEntries.at(index).Key)->ColorKey;
}

void TGraphCollection::SetColorKey(int index, std::uint32_t colorKey) {
  std::string& key = FEntries.at(index).Key;
  // The whole key is rebuilt, with its kind byte and name kept.
  key = MakeImageKey(static_cast<TGraphKind>(key[0]), colorKey, std::string_view(key).substr(ImageKeyNameOffset));
}

const TImage& TGraphCollection::GetGraphic(int index) const { return FEntries.at(index).Image; }

// std::exchange leaves an empty TImage behind, so the entry and the indices after it stay in
// place.
TImage TGraphCollection::TakeGraphic(int index) { return std::exchange(FEntries.at(index).Image, TImage{}); }

void TGraphCollection::Delete(int index) {
  FEntries.at(index);  // the same range check as every other accessor
  // Erasing shifts every later entry down one index.
  FEntries.erase(FEntries.begin() + index);
}

void TGraphCollection::Clear() { FEntries.clear(); }
