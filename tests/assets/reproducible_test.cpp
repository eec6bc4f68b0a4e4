// The containers come out the same, byte for byte, whenever the same sources are built.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/scratch_dir.h"

namespace {

// Reads the whole file in binary; a file that cannot be opened gives an empty string.
std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ReproducibleAssets, GeneratorsRemakeTheBuiltContainersExactly) {
  TScratchDir scratch;
  const std::string out = scratch.Path().string();
  // The two English runs write into out/en, so the folder must exist before they start.
  std::filesystem::create_directory(scratch.Path() / "en");
  // Spaces on both sides keep the option apart from the generator path before it and the manifest
  // path after it.
  const std::string english = " --catalogue " THOUSAND_ENGLISH_CATALOGUE " ";
  const struct {
    std::string Command, Output;
  } runs[] = {
      {THOUSAND_GRAPH_GEN " " THOUSAND_ASSETS_DIR "/graph/graph.manifest " + out + "/graph.col",
       "graph.col"},
      {THOUSAND_FONT_GEN " " THOUSAND_FONT_FILE " " THOUSAND_FONT_PIXEL_SIZE " " THOUSAND_ASSETS_DIR
                         "/font/charset.txt " +
           out + "/font.col",
       "font.col"},
      {THOUSAND_BANNER_GEN " " THOUSAND_ASSETS_DIR "/banners/banners.manifest " + out + "/rekl.col",
       "rekl.col"},
      {THOUSAND_GRAPH_GEN + english + THOUSAND_ASSETS_DIR "/graph/graph.manifest " + out + "/en/graph.col",
       "en/graph.col"},
      {THOUSAND_BANNER_GEN + english + THOUSAND_ASSETS_DIR "/banners/banners.manifest " + out + "/en/rekl.col",
       "en/rekl.col"},
  };
  for (const auto& run : runs) {
    SCOPED_TRACE(run.Output);
    // The environment prefix turns off the sanitizer's leak check for the generator; any non-zero
    // exit stops this run.
    ASSERT_EQ(std::system(("ASAN_OPTIONS=detect_leaks=0 " + run.Command).c_str()), 0);
    const std::string built = Bytes(std::string(THOUSAND_RUNTIME_DIR) + "/" + run.Output);
    // Rules out two missing files, which would both read as empty and compare equal.
    ASSERT_FALSE(built.empty());
    // EXPECT_TRUE on == keeps a mismatch from printing both containers' bytes.
    EXPECT_TRUE(Bytes(out + "/" + run.Output) == built);
  }
}

}  // namespace
