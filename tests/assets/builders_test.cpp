// The graph and banner builders refuse a bad manifest entry with its file and line.

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "tests/support/scratch_dir.h"
#include "tools/assetgen/banner_builder.h"
#include "tools/assetgen/graph_builder.h"

namespace {

// An 8 by 4 SVG with two frame groups, frame0 and frame1, used as sprite elements and as banner
// frames.
constexpr const char* TwoFrames =
    "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='4'>"
    "<g id='frame0'><rect width='8' height='4' fill='#102030'/></g>"
    "<g id='frame1'><rect width='8' height='4' fill='#302010'/></g></svg>";
// A button SVG with normal, pressed and disabled groups; the misspelt {{LABLE}} outside them is
// what the builder must name.
constexpr const char* Labelled =
    "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='4'>"
    "<g id='normal'><rect width='8' height='4'/><text>{{LABEL}}</text></g>"
    "<g id='pressed'><rect width='8' height='4'/></g><g id='disabled'><rect width='8' "
    "height='4'/></g>"
    "<text>{{LABLE}}</text></svg>";

// Binary mode keeps the text's newlines as written.
void Write(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The message of the error a build gives, or "" when it succeeds.
template <typename TBuild>
std::string ErrorOf(TBuild build) {
  // Only runtime_error is caught; any other exception leaves the test.
  try {
    build();
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

TEST(AssetBuilders, RefuseBadGraphEntriesNamingTheLine) {
  TScratchDir dir;
  Write(dir.Path() / "frames.svg", TwoFrames);
  Write(dir.Path() / "labelled.svg", Labelled);
  // Reasons are matched as substrings. A states entry needs exactly three names split by |, and a
  // sprite's element id must exist in its SVG. A picture's file must open, and short entries or
  // unknown keywords are malformed.
  const struct {
    const char* Entry;
    const char* Reason;
  } cases[] = {
      {"sprite X nowhere frames.svg#frame0", "unknown background"},
      {"states A|B felt labelled.svg Ok", "three names"},
      {"states A|B|C|D felt labelled.svg Ok", "three names"},
      {"states A|B|C felt labelled.svg Ok", "{{LABLE}}"},
      {"sprite X felt frames.svg#frame7", "no element"},
      {"picture P 90 missing.svg", "cannot open"},
      {"picture P", "malformed"},
      {"frobnicate X", "malformed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Entry);
    const std::string manifest = (dir.Path() / "graph.manifest").string();
    Write(manifest, "# sprites\nbackground felt 1d5a3b\n" + std::string(c.Entry) + "\n");
    const std::string error = ErrorOf([&] { BuildGraphRecords(manifest); });
    EXPECT_NE(error.find(manifest + ":3:"), std::string::npos) << error;
    EXPECT_NE(error.find(c.Reason), std::string::npos) << error;
  }
}

TEST(AssetBuilders, BannerFramesMustMatchTheirDelays) {
  TScratchDir dir;
  Write(dir.Path() / "b.svg", TwoFrames);
  const std::string manifest = (dir.Path() / "banners.manifest").string();
  // b.svg holds frame0 and frame1. Two delays build, and one is refused. Three end in a missing
  // element, and an entry that stops at the link lacks its fields.
  const struct {
    const char* Entry;
    const char* Reason;  // "" for a banner that builds
  } cases[] = {
      {"banner 2 rules.html b.svg 10 20", ""},
      {"banner 2 rules.html b.svg 10", "more frames than delays"},
      {"banner 2 rules.html b.svg 10 20 30", "no element"},
      {"banner 2 rules.html", "expected"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Entry);
    Write(manifest, std::string(c.Entry) + "\n");
    const std::string error = ErrorOf([&] { BuildBannerRecords(manifest); });
    // An empty reason means the banner must build without error.
    if (*c.Reason == '\0') {
      EXPECT_EQ(error, "");
    } else {
      EXPECT_NE(error.find(manifest + ":1:"), std::string::npos) << error;
      EXPECT_NE(error.find(c.Reason), std::string::npos) << error;
    }
  }
}

TEST(AssetBuilders, AnEnglishBuildStopsAtATextWithoutEnglishNamingItsPlace) {
  TScratchDir dir;
  Write(dir.Path() / "button.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='4'><g id='normal'><text>{{LABEL}}</text></g>"
        "<g id='pressed'><text>{{LABEL}}</text></g><g id='disabled'><text>{{LABEL}}</text></g></svg>");
  Write(dir.Path() / "heading.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='4'><text>Игроки</text></svg>");
  Write(dir.Path() / "banner.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='4'><g id='frame0'><text>Сеть</text></g></svg>");
  Write(dir.Path() / "en.po", "msgid \"\"\nmsgstr \"Language: en\\n\"\n\nmsgid \"Меню\"\nmsgstr \"Menu\"\n");
  // The catalogue translates only Меню, so every other Russian text must stop the English build.
  const TArtLanguage english = CatalogueLanguage((dir.Path() / "en.po").string());
  const std::string graph = (dir.Path() / "graph.manifest").string();
  const std::string banners = (dir.Path() / "banners.manifest").string();
  const struct {
    const char* Entry;
    std::string Error;  // "" for one that builds
  } cases[] = {
      {"states A|B|C wood button.svg Меню", ""},
      {"states A|B|C wood button.svg Выход", graph + ":2: \"Выход\" has no translation in "},
      {"picture P 90 heading.svg", graph + ":2: " + dir.File("heading.svg") + ": \"Игроки\" has no translation in "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Entry);
    Write(graph, "background wood 5a3119\n" + std::string(c.Entry) + "\n");
    const std::string error = ErrorOf([&] { BuildGraphRecords(graph, english); });
    if (c.Error.empty())
      EXPECT_EQ(error, "");
    else
      EXPECT_EQ(error.rfind(c.Error, 0), 0u) << error;
  }
  Write(banners, "banner 1 rules.html banner.svg 10\n");
  EXPECT_EQ(ErrorOf([&] { BuildBannerRecords(banners, english); })
                .rfind(banners + ":1: " + dir.File("banner.svg") + ": \"Сеть\" has no translation in ", 0),
            0u);
  EXPECT_EQ(ErrorOf([&] { BuildBannerRecords(banners); }), "") << "Russian draws it as written";
}

}  // namespace
