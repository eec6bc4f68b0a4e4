/*
 * Tests the desktop pieces that need no window: link resolution, the executable and data folders,
 * typed-text codes, the mapping of SDL events to IWindowEvents calls, and the SDL sound player.
 * The sound player opens its device on first use and closes it after a run of quiet ticks. The
 * sound tests depend on the audio driver the runner provides, and each calls Settle before reading
 * the device state.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "assets/embedded.h"
#include "base/cp1251.h"
#include "platform/desktop/executable_folder.h"
#include "platform/desktop/link_opener.h"
#include "platform/desktop/sound.h"
#include "platform/desktop/window_events.h"
#include "tests/support/scratch_dir.h"

namespace {

struct TLinkCase {
  const char* Link;
  const char* Expected;
};

// Links with a scheme come back unchanged. Anything else, including a drive-letter form and a bare
// host name, is joined to the folder. An empty link stays empty.
TEST(ResolveLink, SchemesStayAndBareNamesLieBesideTheExecutable) {
  const std::vector<TLinkCase> cases{
      {"http://example.org/rules", "http://example.org/rules"},
      {"https://example.org/a?b=c", "https://example.org/a?b=c"},
      {"mailto:author@example.org", "mailto:author@example.org"},
      {"rules.html", "/opt/thousand/rules.html"},
      {"docs/rules.html", "/opt/thousand/docs/rules.html"},
      {"./rules.html", "/opt/thousand/rules.html"},
      {"C:rules.html", "/opt/thousand/C:rules.html"},
      {"www.example.org", "/opt/thousand/www.example.org"},
      {"", ""},
  };
  for (const TLinkCase& c : cases)
    EXPECT_EQ(ResolveLink(c.Link, "/opt/thousand", TLanguage::Russian), c.Expected) << c.Link;
  // The name is passed in Windows-1251 and expected back as the plain literal, so it is converted
  // rather than copied byte for byte.
  EXPECT_EQ(ResolveLink(Cp1251("правила.html"), "/opt/thousand", TLanguage::Russian), "/opt/thousand/правила.html");
}

TEST(ResolveLink, AGamePageOpensInTheLanguageInUseWhereItHasOne) {
  TScratchDir data;
  data.Write("rules.html", "ru");
  data.Write("banner.html", "ru");
  // English copies live in an en subfolder. Only rules.html gets one here, so banner.html
  // exercises the fallback.
  std::filesystem::create_directories(data.Path() / "en");
  std::ofstream(data.Path() / "en" / "rules.html") << "en";
  const std::string folder = data.Path().string();
  EXPECT_EQ(ResolveLink("rules.html", folder, TLanguage::English), (data.Path() / "en" / "rules.html").string());
  EXPECT_EQ(ResolveLink("banner.html", folder, TLanguage::English), (data.Path() / "banner.html").string())
      << "no English copy: the Russian page";
  EXPECT_EQ(ResolveLink("rules.html", folder, TLanguage::Russian), (data.Path() / "rules.html").string());
  EXPECT_EQ(ResolveLink("mailto:team@example.org", folder, TLanguage::English), "mailto:team@example.org");
}

TEST(ExecutableFolder, IsTheFolderOfTheTestProgram) {
  EXPECT_EQ(ExecutableFolder(), std::string(THOUSAND_RUNTIME_DIR));
}

// The presence of graph.col decides the folder. With none anywhere, the executable folder is
// returned. With one only in the shared folder, that folder is returned. One beside the executable
// takes precedence over the shared copy.
TEST(GameDataFolder, IsBesideTheExecutableInABuildAndTheSharedFolderWhenInstalled) {
  TScratchDir root;
  const std::filesystem::path games = root.Path() / "usr/games";
  const std::filesystem::path shared = root.Path() / "usr/share/games/thousand";
  std::filesystem::create_directories(games);
  std::filesystem::create_directories(shared);
  EXPECT_EQ(GameDataFolder(games.string()), games.string()) << "no data anywhere: the missing data is reported there";
  std::ofstream(shared / "graph.col") << "x";
  EXPECT_EQ(GameDataFolder(games.string()), shared.string());
  std::ofstream(games / "graph.col") << "x";
  EXPECT_EQ(GameDataFolder(games.string()), games.string()) << "a portable copy wins";
  EXPECT_EQ(GameDataFolder(THOUSAND_RUNTIME_DIR), std::string(THOUSAND_RUNTIME_DIR));
}

TEST(TypedCodes, GiveWindows1251CodesAndDropWhatThePageLacks) {
  // Each character maps to one Windows-1251 byte, with я as 0xFF. The literal question mark stays,
  // which shows that a character without a code is dropped, not turned into '?'.
  EXPECT_EQ(TypedCodes("Aя1"), (std::vector<std::uint8_t>{'A', 0xFF, '1'}));
  EXPECT_EQ(TypedCodes("Ёё№"), (std::vector<std::uint8_t>{0xA8, 0xB8, 0xB9}));
  EXPECT_EQ(TypedCodes("a?b"), (std::vector<std::uint8_t>{'a', '?', 'b'}));
  // The literal is split so that b is not read as part of the preceding hex escape.
  EXPECT_EQ(TypedCodes("a\xF0\x9F\x98\x80" "b"), (std::vector<std::uint8_t>{'a', 'b'})) << "an emoji";
  EXPECT_TRUE(TypedCodes("").empty());
}

// Logs each callback as a line of text, so a case can compare the whole call sequence, including
// calls that must not happen.
class TRecordingEvents final : public IWindowEvents {
public:
  void KeyDown(int key) override { Log.push_back("down " + std::to_string(key)); }
  void KeyPress(std::uint8_t code) override { Log.push_back("press " + std::to_string(code)); }
  void MouseDown(TMouseButton button, int x, int y) override {
    Log.push_back("mouse " + std::to_string(static_cast<int>(button)) + " " + std::to_string(x) + "," + std::to_string(y));
  }
  void MouseMove(int x, int y) override { Log.push_back("move " + std::to_string(x) + "," + std::to_string(y)); }
  void CloseRequested() override { Log.push_back("close"); }
  std::vector<std::string> Log;
};

// Value-initialised, so every field not set here is zero.
SDL_Event Key(std::uint32_t window, SDL_Keycode key, Uint16 modifiers = KMOD_NONE) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.windowID = window;
  event.key.keysym.sym = key;
  event.key.keysym.mod = modifiers;
  return event;
}

TEST(DispatchWindowEvent, HandsOnTheGamesEventsOfItsOwnWindow) {
  struct TCase {
    SDL_Event Event;
    std::vector<std::string> Log;
  };
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  text.text.windowID = 5;
  SDL_strlcpy(text.text.text, "Яz", sizeof text.text.text);
  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.windowID = 5;
  press.button.button = SDL_BUTTON_RIGHT;
  press.button.x = 12;
  press.button.y = 34;
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.windowID = 5;
  move.motion.x = 7;
  move.motion.y = 8;
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.windowID = 5;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  SDL_Event quit{};
  quit.type = SDL_QUIT;

  // Return and Backspace give both a key-down and a press. Space and letters leave their character
  // to text input. Shift and Right Alt change the code reported. Events for window 6 are ignored.
  // Text input gives one press per character in its Windows-1251 code, and both a window close and
  // SDL_QUIT report close.
  const std::vector<TCase> cases{
      {Key(5, SDLK_ESCAPE), {"down 27"}},
      {Key(5, SDLK_BACKSPACE), {"down 8", "press 8"}},
      {Key(5, SDLK_RETURN), {"down 13", "press 13"}},
      {Key(5, SDLK_SPACE), {"down 32"}},  // the character comes as text input
      {Key(5, SDLK_F2), {"down 113"}},
      {Key(5, SDLK_TAB), {"down 9"}},
      {Key(5, SDLK_TAB, KMOD_LSHIFT), {"down 265"}},
      {Key(5, SDLK_LEFT), {"down 37"}},
      {Key(5, SDLK_DOWN), {"down 40"}},
      {Key(5, SDLK_RETURN, KMOD_RALT), {"down 122"}},
      {Key(5, SDLK_a), {}},
      {Key(6, SDLK_ESCAPE), {}},
      {text, {"press 223", "press 122"}},
      {press, {"mouse 1 12,34"}},
      {move, {"move 7,8"}},
      {close, {"close"}},
      {quit, {"close"}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    TRecordingEvents events;
    // A 600x420 picture in a 600x420 window has factor 1 and no margin, so mouse coordinates such
    // as 12,34 pass through unchanged.
    DispatchWindowEvent(cases[i].Event, 5, FitPicture(600, 420, 600, 420, 600), events);
    EXPECT_EQ(events.Log, cases[i].Log) << "case " << i;
  }
}

// Fills the player's effect slots with the first four embedded sounds.
std::array<std::span<const unsigned char>, TSdlSound::EffectCount> EmbeddedEffects() {
  return {EmbeddedSound(0), EmbeddedSound(1), EmbeddedSound(2), EmbeddedSound(3)};
}

// The device opens and closes on the sound's own thread; a test waits for it to settle.
constexpr int kSettleMs = 10000;

// Play(1) arrives while the device is still opening. Afterwards every index from -1 to EffectCount
// is played five times, one below and one past the range included, and none of these calls may
// wait.
TEST(SdlSound, OpensWithTheFirstEffectLoadsTheFourAndPlaysThemWithoutWaiting) {
  TSdlSound sound(EmbeddedEffects());
  EXPECT_FALSE(sound.DeviceOpen()) << "nothing opened before an effect";
  sound.Play(0);
  sound.Play(1);  // asked for while the device opens: played once it is open
  ASSERT_TRUE(sound.Settle(kSettleMs));
  ASSERT_TRUE(sound.DeviceFound()) << "the dummy driver of the test runner opens";
  EXPECT_TRUE(sound.DeviceOpen());
  for (int i = 0; i < TSdlSound::EffectCount; ++i) EXPECT_TRUE(sound.EffectLoaded(i)) << i;
  for (int round = 0; round < 5; ++round)
    for (int i = -1; i <= TSdlSound::EffectCount; ++i) sound.Play(i);
}

TEST(SdlSound, TheDeviceRestsOnceNothingHasPlayedForAWhileAndTheNextEffectOpensIt) {
  TSdlSound sound(EmbeddedEffects());
  sound.Play(-1);
  EXPECT_FALSE(sound.DeviceOpen()) << "no effect, no device";
  sound.Play(0);  // a die landing, short
  ASSERT_TRUE(sound.Settle(kSettleMs));
  ASSERT_TRUE(sound.DeviceFound());
  // Waits a real second so the short landing effect has ended before the quiet ticks are counted.
  const std::uint32_t landed = SDL_GetTicks() + 1000;
  while (SDL_GetTicks() < landed) SDL_Delay(10);
  // RestTicks - 1 quiet ticks leave the device open; the next Tick is the one that closes it.
  for (int tick = 1; tick < TSdlSound::RestTicks; ++tick) sound.Tick();
  EXPECT_TRUE(sound.DeviceOpen()) << "not yet";
  sound.Tick();
  ASSERT_TRUE(sound.Settle(kSettleMs));
  EXPECT_FALSE(sound.DeviceOpen());
  EXPECT_FALSE(sound.EffectLoaded(2)) << "the effects go with the device";

  sound.Play(2);  // the new game's fanfare, 1.66 s
  ASSERT_TRUE(sound.Settle(kSettleMs));
  EXPECT_TRUE(sound.DeviceOpen());
  EXPECT_TRUE(sound.EffectLoaded(2));
  for (int tick = 0; tick < TSdlSound::RestTicks; ++tick) sound.Tick();
  EXPECT_TRUE(sound.DeviceOpen()) << "an effect still playing keeps the device";
  // Once it ends (the dummy driver plays in real time), the quiet ticks count again.
  const std::uint32_t giveUp = SDL_GetTicks() + 10000;
  int quietTicks = 0;
  // Ticks every millisecond until the fanfare ends and the device rests, giving up after ten
  // seconds. The quiet count restarts when the effect ends, so at least RestTicks ticks must have
  // passed.
  while (sound.DeviceOpen() && SDL_GetTicks() < giveUp) {
    sound.Tick();
    ++quietTicks;
    SDL_Delay(1);
    sound.Settle(kSettleMs);
  }
  EXPECT_FALSE(sound.DeviceOpen());
  EXPECT_GE(quietTicks, TSdlSound::RestTicks);
}

TEST(SdlSound, WithoutADeviceItIsSilent) {
  const char* previous = std::getenv("SDL_AUDIODRIVER");
  // Copied into a string because the text getenv returned may be overwritten by the setenv below.
  const std::string saved = previous ? previous : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  {
    TSdlSound sound(EmbeddedEffects());
    sound.Play(0);
    ASSERT_TRUE(sound.Settle(kSettleMs));
    EXPECT_FALSE(sound.DeviceFound());
    EXPECT_FALSE(sound.EffectLoaded(0));
    sound.Play(0);
    EXPECT_FALSE(sound.DeviceOpen()) << "no new search on every effect";
  }
  if (previous) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
