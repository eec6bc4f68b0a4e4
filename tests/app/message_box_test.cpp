// The message box drawn in the window: its text broken to the box, the ways to dismiss it, and
// the desktop's box handing it the texts once the window is shown.
#include "platform/dialogs/message_box_ingame.h"

#include <SDL.h>

#include "base/cp1251.h"
#include "platform/api/quit_signals.h"
#include "platform/dialogs/sdl_message_box.h"
#include "tests/app/menu_fixture.h"

namespace {

// Exercises the message box drawn inside the window. WrapForLetters breaks the text to the box's
// width without losing characters, the box is dismissed by keys or by a press on OK, its height
// grows with its lines up to a cap, and the desktop's box and a quit event hand work over to it.
// The fixture points Box at the form's own box and empties SDL's queue first. ShownWithoutSpaces
// and WithoutSpaces reduce the wrapped lines and the source text to comparable strings.
class InGameMessageBoxTest : public TMenuTest {
protected:
  void SetUp() override {
    TMenuTest::SetUp();
    Box = &Form->InGameMessages();
    // Emptying the queue keeps a key or quit event left from earlier from dismissing a box a test
    // opens.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }

  // What the lines show, one after another, with the spaces they were broken at left out.
  static std::string ShownWithoutSpaces(const std::vector<std::string>& lines) {
    std::string shown;
    for (const std::string& line : lines) {
      for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == ' ') continue;
        shown += line[i];
        // A shown "&&" stands for one ampersand, so its second character is skipped. "Tom &&
        // Jerry" thus gives "Tom&Jerry", just as "Tom & Jerry" does with its spaces removed.
        if (line.compare(i, 2, "&&") == 0) ++i;
      }
    }
    return shown;
  }
  static std::string WithoutSpaces(std::string text) {
    // The CR and LF characters go too, because the breaks in the text become breaks between lines.
    std::erase_if(text, [](char c) { return c == ' ' || c == '\r' || c == '\n'; });
    return text;
  }

  TInGameMessageBox* Box = nullptr;
};

TEST_F(InGameMessageBoxTest, TheTextIsBrokenToTheWidthAndLosesNothing) {
  constexpr int width = 200;
  const std::string words = Cp1251("Не удалось прочитать файл, потому что он испорчен или его нет на месте");
  const std::string path = Cp1251("/home/игрок/.local/share/thousand/сохранённая-партия-номер-сорок-два.sav");
  // The texts cover words, a path with no space to break at, a break inside the text, and an
  // ampersand.
  for (const std::string& text : {words, path, Cp1251("Ошибка чтения\r\nфайла: ") + path, std::string("Tom & Jerry")}) {
    SCOPED_TRACE(Utf8(text));
    const std::vector<std::string> lines = WrapForLetters(Form->Letters(), text, width, 20);
    for (const std::string& line : lines) EXPECT_LE(Form->Letters().TextWidth(line), width) << Utf8(line);
    EXPECT_EQ(ShownWithoutSpaces(lines), WithoutSpaces(text));
  }
  EXPECT_GT(WrapForLetters(Form->Letters(), path, width, 20).size(), 1u) << "a path with no space is broken inside";
  EXPECT_EQ(WrapForLetters(Form->Letters(), "a\r\nb", width, 20), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(WrapForLetters(Form->Letters(), "Tom & Jerry", width, 20), std::vector<std::string>{"Tom && Jerry"})
      << "a literal &, not a change of font";

  // Three copies of the sentence against a limit of three lines force a cut, and the last line
  // must still fit with its "...".
  const std::vector<std::string> cut = WrapForLetters(Form->Letters(), words + " " + words + " " + words, width, 3);
  ASSERT_EQ(cut.size(), 3u);
  EXPECT_TRUE(cut.back().ends_with("...")) << "more would follow";
  EXPECT_LE(Form->Letters().TextWidth(cut.back()), width);
}

TEST_F(InGameMessageBoxTest, OkEnterSpaceAndEscapeDismissIt) {
  for (const int key : {VkEnter, VkSpace, VkEscape}) {
    Box->Open(Cp1251("Сервер отключился"));
    // Tab does not finish the box; only the key pressed next does.
    Box->Key(VkTab);
    EXPECT_FALSE(Box->Finished());
    Box->Key(key);
    EXPECT_TRUE(Box->Finished()) << key;
  }
  const auto click = [this](int x, int y) {
    Box->Open(Cp1251("Игра успешно сохранена!"));
    Box->Press(x, y);
    // A press finishes the box only after the button's pressed look has been stepped through.
    for (int i = 0; i < TSefraDXButton::PressedLookTicks; ++i) Box->Step();
    return Box->Finished();
  };
  // A press 20 pixels from the top, in the middle, falls on the text, while one 24 pixels above
  // the bottom falls on OK.
  EXPECT_FALSE(click(TInGameMessageBox::Width / 2, 20)) << "the text";
  EXPECT_TRUE(click(TInGameMessageBox::Width / 2, Box->Height() - 24)) << "OK";
}

TEST_F(InGameMessageBoxTest, ALongerTextMakesATallerBox) {
  Box->Open("A");
  const int one = Box->Height();
  Box->Open("A\r\nB\r\nC");
  EXPECT_GT(Box->Height(), one);
  // Two thousand characters with no space would need more lines than MaxLines, so the line count
  // stops at that cap.
  Box->Open(std::string(2000, 'x'));
  EXPECT_EQ(Box->Lines().size(), static_cast<std::size_t>(TInGameMessageBox::MaxLines));
  EXPECT_LT(Box->Height(), TfmMain::ClientHeight) << "it stays inside the window";
}

// Run on the window: the desktop's box hands the text over, the window is painted with the
// box in its middle, and a key dismisses it.
TEST_F(InGameMessageBoxTest, TheDesktopBoxShowsItInTheWindowOnceTheWindowIsShown) {
  ASSERT_TRUE(Box->Ready());
  TLettersCollection noFont;
  EXPECT_FALSE(TInGameMessageBox(Form->Window(), Form->Sprites(), noFont, {}).Ready()) << "before the font is loaded";

  TSdlMessageBox desktop("Тысяча");
  desktop.DrawWith(Box);
  int hooks = 0;
  SetBeforeModal([&hooks] { ++hooks; });
  const int paints = Form->Paints();
  // The Return is queued before Show, so the modal wait finds it and ends instead of waiting for a
  // person.
  PushKey(SDLK_RETURN);
  desktop.Show(Cp1251("Ошибка подключения к серверу!"));
  SetBeforeModal(nullptr);
  EXPECT_TRUE(Box->Finished());
  EXPECT_EQ(hooks, 1) << "the game is kept and the session told as the wait begins";
  EXPECT_GT(Form->Paints(), paints) << "the window was kept painted";
  const TImage frame = Form->LastFrame();
  // The box is centred, so its left edge is half the width left over; a client width of 800 and a
  // box width of 400 give 200. Both opposite corners are expected in the same border colour.
  const int left = (TfmMain::ClientWidth - TInGameMessageBox::Width) / 2;
  const int top = (TfmMain::ClientHeight - Box->Height()) / 2;
  ASSERT_EQ(frame.Width, TfmMain::ClientWidth);
  EXPECT_EQ(frame.Pixel(left, top), 0x00A0A8B8u);
  EXPECT_EQ(frame.Pixel(left + TInGameMessageBox::Width - 1, top + Box->Height() - 1), 0x00A0A8B8u);
}

TEST_F(InGameMessageBoxTest, ClosingTheWindowDismissesItThenClosesTheProgram) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // The quit is queued before Show. The box finishes on it, but the window is closed only once the
  // form processes its events afterwards.
  SDL_PushEvent(&quit);
  Box->Show(Cp1251("Сервер отключился"));
  EXPECT_TRUE(Box->Finished());
  EXPECT_FALSE(Form->Closed());
  Form->ProcessEvents();
  EXPECT_TRUE(Form->Closed());
}

}  // namespace
