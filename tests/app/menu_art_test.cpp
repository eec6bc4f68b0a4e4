// Every menu screen's art is in the loaded containers: a name misspelt in a screen's table is
// found here, once, before anyone plays, and no screen ever looks a button up by it.
#include "tests/app/menu_fixture.h"

namespace {

using MenuArtTest = TMenuTest;

TEST_F(MenuArtTest, EveryScreenFindsEachOfItsSpritesInTheLoadedArt) {
  for (const IMenuScreen* screen : Form->Screens().All()) {
    const std::vector<std::string> names = screen->ArtNames();
    EXPECT_FALSE(names.empty()) << static_cast<int>(screen->Kind());
    for (const std::string& name : names)
      EXPECT_NE(Form->Sprites().FindSurface(name), nullptr) << static_cast<int>(screen->Kind()) << ": " << name;
  }
}

// The buttons' looks and masks count among the art: each screen names as many as its buttons
// show, and the close box its own mask.
TEST_F(MenuArtTest, AScreensArtHoldsItsButtonsLooksAndMasks) {
  for (const IMenuScreen* screen : Form->Screens().All()) {
    const std::vector<std::string> names = screen->ArtNames();
    for (const char* name : {"BT_MASK", "BT_CLOSE1", "BT_CLOSE2", "BT_CLOSE3", "BT_CLOSEM"})
      EXPECT_NE(std::find(names.begin(), names.end(), name), names.end())
          << static_cast<int>(screen->Kind()) << ": " << name;
  }
}

}  // namespace
