// The sounds and pictures compiled into the game.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "assets/embedded.h"
#include "gfx/bmp_decoder.h"
#include "gfx/jpeg_decoder.h"

namespace {

// Reads width bytes from at as a little-endian unsigned number, building from the last byte down:
// bytes 0x10 0x20 give 0x2010.
std::uint32_t Le(std::string_view bytes, size_t at, int width) {
  std::uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// Views the bytes as characters without copying them.
std::string_view View(std::span<const unsigned char> data) {
  return {reinterpret_cast<const char*>(data.data()), data.size()};
}

TEST(EmbeddedAssets, SoundsHaveTheirExactFormatsAndLengths) {
  const struct {
    int Rate, Bits;
    double Seconds;
  } formats[] = {{22050, 8, 0.5}, {44100, 16, 0.32}, {44100, 16, 1.66}, {22050, 8, 1.01}};
  // formats is indexed by sound index, so it needs one entry per embedded sound.
  for (int index = 0; index < EmbeddedSoundCount; ++index) {
    SCOPED_TRACE(index);
    const std::string_view wav = View(EmbeddedSound(index));
    ASSERT_GE(wav.size(), 44u);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    // The RIFF size is the file length less 8. The data chunk must follow the 44-byte header
    // directly, so no other chunks may come between.
    EXPECT_EQ(Le(wav, 4, 4), wav.size() - 8);
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(Le(wav, 20, 2), 1u);  // PCM
    EXPECT_EQ(Le(wav, 22, 2), 1u);  // mono
    EXPECT_EQ(Le(wav, 24, 4), static_cast<std::uint32_t>(formats[index].Rate));
    EXPECT_EQ(Le(wav, 34, 2), static_cast<std::uint32_t>(formats[index].Bits));
    EXPECT_EQ(wav.substr(36, 4), "data");
    const std::uint32_t dataBytes = Le(wav, 40, 4);
    ASSERT_EQ(dataBytes, wav.size() - 44);
    // Length is data bytes over bytes per sample over the rate, within one sample's time. For
    // example, 11025 bytes at 22050 Hz, 8-bit, give 0.5 seconds.
    const double samples = dataBytes / (formats[index].Bits / 8.0);
    EXPECT_NEAR(samples / formats[index].Rate, formats[index].Seconds, 1.0 / formats[index].Rate);

    // Audible: the loudest sample reaches well away from silence.
    int peak = 0;
    for (size_t at = 44; at + formats[index].Bits / 8 <= wav.size();
         at += formats[index].Bits / 8) {
      // 8-bit samples are unsigned around 128. Scaling them by 256 brings them to the 16-bit
      // range, so one 16000 threshold serves both widths.
      const int sample = formats[index].Bits == 8 ? (static_cast<int>(Le(wav, at, 1)) - 128) * 256
                                                  : static_cast<std::int16_t>(Le(wav, at, 2));
      peak = std::max(peak, std::abs(sample));
    }
    EXPECT_GT(peak, 16000);
  }
  // An index outside the range gives an empty span.
  EXPECT_TRUE(EmbeddedSound(-1).empty());
  EXPECT_TRUE(EmbeddedSound(EmbeddedSoundCount).empty());
}

TEST(EmbeddedAssets, LoadingPictureOfEachLanguageAndIconDecode) {
  for (const TLanguage language : {TLanguage::Russian, TLanguage::English}) {
    SCOPED_TRACE(LanguageCode(language));
    const TImage picture = DecodeJpeg(View(EmbeddedLoadingPicture(language)));
    EXPECT_EQ(picture.Width, 200);
    EXPECT_EQ(picture.Height, 125);
  }
  // The views compare the pictures' bytes, not their addresses.
  EXPECT_NE(View(EmbeddedLoadingPicture(TLanguage::English)), View(EmbeddedLoadingPicture(TLanguage::Russian)))
      << "the English picture has its own words";
  const TImage icon = DecodeBmp(View(EmbeddedWindowIcon()));
  EXPECT_EQ(icon.Width, 48);
  EXPECT_EQ(icon.Height, 48);
}

}  // namespace
