/*
 * Checks how the program's ini-style settings are read and written: which rule-set file the main
 * ini names, the window size and play settings kept in the window settings file, how a kept size
 * is fitted to the desktop, and the rule sets shipped beside the executable. Each test works in a
 * fresh scratch folder, writes the ini text it needs and calls the settings functions on that
 * folder's path. Damaged or out-of-range values must read as the default-constructed struct rather
 * than fail. The startup tests build the whole window over such a folder and check the loaded
 * options and that no message appeared.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/settings.h"
#include "tests/support/container_test_files.h"
#include "game/options.h"
#include "tests/support/scratch_dir.h"
#include "tests/app/window_fixture.h"

namespace {

struct TSettingsCase {
  const char* Name;
  const char* Ini;       // nullptr: no settings file
  const char* Expected;  // "~" stands for the executable's folder
  // Lets gtest print a case by its Name instead of dumping its raw fields.
  friend void PrintTo(const TSettingsCase& c, std::ostream* out) { *out << c.Name; }
};

class OptionsFilePathTest : public ::testing::TestWithParam<TSettingsCase> {};

// For "~/strict.st" the expected path becomes the scratch folder's path followed by "/strict.st";
// any other path is compared unchanged.
TEST_P(OptionsFilePathTest, ResolvesTheNamedRuleSet) {
  TScratchDir folder;
  if (GetParam().Ini) folder.Write("tolvane.ini", GetParam().Ini);
  std::string expected = GetParam().Expected;
  if (expected.starts_with("~")) expected = folder.Path().string() + expected.substr(1);
  EXPECT_EQ(OptionsFilePath(folder.Path().string()), expected);
}

// No file, a missing key, or the key in another section all fall back to classic.st. Section and
// key match in any letter case. A bare name is joined to the folder, while a name with a folder
// part or an absolute path comes back as written.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionsFilePathTest,
    ::testing::Values(TSettingsCase{"NoFile", nullptr, "~/classic.st"},
                      TSettingsCase{"NoKey", "[MAIN]\nOTHER=1\n", "~/classic.st"},
                      TSettingsCase{"OtherSection", "[RULES]\nOPTIONSFILE=x.st\n", "~/classic.st"},
                      TSettingsCase{"BareName", "[MAIN]\nOPTIONSFILE=strict.st\n", "~/strict.st"},
                      TSettingsCase{"KeyCaseIgnored", "[main]\noptionsfile=strict.st\n", "~/strict.st"},
                      TSettingsCase{"RelativeFolder", "[MAIN]\nOPTIONSFILE=rules/strict.st\n", "rules/strict.st"},
                      TSettingsCase{"AbsolutePath", "[MAIN]\nOPTIONSFILE=/srv/rules/a.st\n", "/srv/rules/a.st"}),
    [](const auto& info) { return std::string(info.param.Name); });

// A missing file reads as the default placement, and each written placement reads back equal.
TEST(WindowPlacement, AKeptWindowComesBackAndDamagedValuesReadAsNeverKept) {
  TScratchDir folder;
  const std::string path = folder.Path().string();
  EXPECT_EQ(ReadWindowPlacement(path), TWindowPlacement{}) << "no file";
  for (const TWindowPlacement kept : {TWindowPlacement{1800, 1260, false}, TWindowPlacement{1234, 987, true}}) {
    ASSERT_TRUE(WriteWindowPlacement(path, kept));
    EXPECT_EQ(ReadWindowPlacement(path), kept);
  }
  struct TCase {
    const char* Ini;
    TWindowPlacement Expected;
  };
  // A negative or non-numeric width drops the whole placement. A width of 99999999 drops the size,
  // but FULLSCREEN still reads, whether written as true or 1. Unreadable bytes read as defaults.
  for (const TCase& c : {TCase{"[WINDOW]\nWIDTH=-5\nHEIGHT=900\n", {}}, TCase{"[WINDOW]\nWIDTH=wide\nHEIGHT=900\n", {}},
                         TCase{"[WINDOW]\nWIDTH=99999999\nHEIGHT=900\nFULLSCREEN=true\n", {0, 0, true}},
                         TCase{"[WINDOW]\nFULLSCREEN=1\n", {0, 0, true}}, TCase{"garbage\x01\xFF", {}}}) {
    folder.Write(WindowSettingsFileName, c.Ini);
    EXPECT_EQ(ReadWindowPlacement(path), c.Expected) << c.Ini;
  }
  // Writing into a folder that does not exist reports failure.
  EXPECT_FALSE(WriteWindowPlacement(path + "/no such folder", {1800, 1260, false}));
}

TEST(PlaySettings, ThePaceTheChancesAndTheLanguageAreKeptBesideTheWindowsSizeAndBadValuesReadAsDefaults) {
  TScratchDir folder;
  const std::string path = folder.Path().string();
  EXPECT_EQ(ReadPlaySettings(path), TPlaySettings{}) << "no file";
  const TWindowPlacement window{1800, 1260, true};
  // The window section is written first, so each play write below must leave it in place in the
  // shared file.
  ASSERT_TRUE(WriteWindowPlacement(path, window));
  for (const TPlaySettings kept : {TPlaySettings{TComputerPace::Instant, true, TLanguage::English},
                                   TPlaySettings{TComputerPace::Normal, true, TLanguage::Russian},
                                   TPlaySettings{TComputerPace::Fast, false, std::nullopt}}) {
    ASSERT_TRUE(WritePlaySettings(path, kept));
    EXPECT_EQ(ReadPlaySettings(path), kept);
    EXPECT_EQ(ReadWindowPlacement(path), window) << "one writer keeps the other's section";
  }
  // Writing the window afterwards keeps the last play values, here the Fast pace.
  ASSERT_TRUE(WriteWindowPlacement(path, {1200, 840, false}));
  EXPECT_EQ(ReadPlaySettings(path).Pace, TComputerPace::Fast);
  // A pace outside the known values or not a number, and an unknown or empty language: each of
  // these files reads as the default settings.
  for (const char* ini : {"[PLAY]\nPACE=3\n", "[PLAY]\nPACE=-1\n", "[PLAY]\nPACE=fast\nCHANCES=maybe\n",
                          "[PLAY]\nLANGUAGE=de\n", "[PLAY]\nLANGUAGE=\n"}) {
    folder.Write(WindowSettingsFileName, ini);
    EXPECT_EQ(ReadPlaySettings(path), TPlaySettings{}) << ini;
  }
}

TEST(WindowPlacement, AKeptSizeIsBroughtWithinTheDesktop) {
  struct TCase {
    TWindowPlacement Kept;
    int UsableWidth, UsableHeight;
    TWindowPlacement Expected;
  };
  // Traced: 3000×2000 on a 1920×1050 desktop becomes 1920×1050; 300×200 grows to the 600×420
  // picture; on a 500×400 desktop the picture size still wins; 0×0 stays 0×0. The fullscreen flag
  // passes through unchanged in every case.
  for (const TCase& c : {TCase{{1800, 1260, false}, 2560, 1400, {1800, 1260, false}},
                         TCase{{3000, 2000, true}, 1920, 1050, {1920, 1050, true}},  // a smaller screen now
                         TCase{{300, 200, false}, 1920, 1050, {600, 420, false}},    // below the picture
                         TCase{{1800, 1260, false}, 500, 400, {600, 420, false}},    // a desktop below the picture
                         TCase{{0, 0, true}, 1920, 1050, {0, 0, true}}})             // never kept: the first size
    EXPECT_EQ(FitPlacement(c.Kept, 600, 420, c.UsableWidth, c.UsableHeight), c.Expected)
        << c.Kept.Width << "x" << c.Kept.Height << " on " << c.UsableWidth << "x" << c.UsableHeight;
}

// Builds the whole window over a scratch folder, with its messages captured by the window fixture.
class StartupSettingsTest : public TWindowTest {};

TEST_F(StartupSettingsTest, LoadsTheNamedRuleSetFromTheExecutablesFolder) {
  TScratchDir folder;
  folder.Write("tolvane.ini", "[MAIN]\nOPTIONSFILE=strict.st\n");
  // Only strict.st is copied beside the ini; an ENTERSCORE of 75 shows the options came from that
  // file.
  CopyRuntimeFiles(folder.Path(), {"strict.st"});
  auto form = MakeForm(folder.Path().string());
  EXPECT_EQ(form->Game().Options().ENTERSCORE, 75);
  EXPECT_TRUE(Messages.Texts.empty());
}

TEST_F(StartupSettingsTest, AMissingRuleSetKeepsTheBuiltInRulesSilently) {
  TScratchDir folder;
  folder.Write("tolvane.ini", "[MAIN]\nOPTIONSFILE=gone.st\n");
  // The named file is absent, so the options equal TGameOptions{} and no message is shown for it.
  auto form = MakeForm(folder.Path().string());
  EXPECT_EQ(form->Game().Options(), TGameOptions{});
  EXPECT_TRUE(Messages.Texts.empty());
}

// The rule sets shipped beside the executable load as the rule-set writer would write them.
TEST(ShippedRuleSets, ClassicHoldsTheDefaultsAndEveryExampleDiffers) {
  const std::string folder = THOUSAND_RUNTIME_DIR;
  TGameOptions classic;
  // classic.st must load to exactly the defaults and match, byte for byte, what OptionsToIni
  // writes for them.
  ASSERT_TRUE(LoadOptions(folder + "/classic.st", classic));
  EXPECT_EQ(classic, TGameOptions{});
  EXPECT_EQ(ReadWholeFile(folder + "/classic.st"), OptionsToIni(TGameOptions{}));
  // Each example must differ from the defaults somewhere and still be in the writer's exact form,
  // so loading it and writing it back gives the same bytes.
  for (const char* name : {"simple.st", "open_barrel.st", "strict.st"}) {
    TGameOptions options;
    ASSERT_TRUE(LoadOptions(folder + "/" + name, options));
    EXPECT_NE(options, TGameOptions{}) << name;
    EXPECT_EQ(ReadWholeFile(folder + "/" + name), OptionsToIni(options)) << name << " is not as the writer writes it";
  }
  // The runtime folder resolves to classic.st, the same result as having no OPTIONSFILE key.
  EXPECT_EQ(OptionsFilePath(folder), folder + "/classic.st");
}

}  // namespace
