#pragma once

#include <string>
#include <string_view>

class TGame;

// Loads a saved game that is still to be won, for the commands that go on from it. A refusal
// (a file the game refuses, a finished game) is printed on stderr after "COMMAND: FILE: ".
bool LoadGameInPlay(std::string_view command, const std::string& fileName, TGame& game);
