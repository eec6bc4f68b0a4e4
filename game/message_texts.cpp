/*
 * Builds the message panel's texts. Each one passes a fixed text through the translation catalogue
 * (Tr), then FillText fills its %s and %d places in order from the given strings; numbers go in as
 * decimal text.
 */
#include "game/message_texts.h"

#include "base/catalogue.h"
#include "base/text_fill.h"

namespace {

std::string Number(int value) { return std::to_string(value); }

// Shared by the scored, overshoot and scoreless texts: the throw's points fill the first place,
// the turn total the second.
std::string ScoredTemplate() { return Tr("Выпало &1%d&0 очков.\r\nВсего &2%d&0 очков.\r\n"); }

}  // namespace

std::string StartMessage() {
  return Tr("Чтобы начать игру\r\nВведите игроков &1Меню\r\nи нажмите &1Начать");
}

std::string TurnMessage(std::string_view name, int turnScore) { return FillText(Tr("Ход принадлежит\r\n&1%s&0\r\nНабрано &2%d&0 очков"), {name, Number(turnScore)}); }

std::string ThrowScoredMessage(int points, int turnScore) {
  return FillText(ScoredTemplate(), {Number(points), Number(turnScore)});
}

std::string OvershootMessage(int points, int turnScore) {
  // The overshoot text is the scored text with one more line, so it still shows the points and the
  // turn total that went past the limit.
  return FillText(ScoredTemplate() + Tr("&2Точка! Переход хода..."), {Number(points), Number(turnScore)});
}

// A scoreless throw reuses the scored text with both numbers given as zero.
std::string ScorelessMessage() { return FillText(ScoredTemplate() + Tr("&1Смена игрока!"), {"0", "0"}); }

std::string WinnerMessage(std::string_view name) { return FillText(Tr("Поздравляю игрока\r\n&1%s&0\r\nс победой!"), {name}); }

std::string RestoredGameMessage(std::string_view name) {
  return FillText(Tr("Игра восстановлена\r\nХод принадлежит\r\n&1%s&0"), {name});
}

std::string LoadingGameMessage() { return Tr("Загрузка игры..."); }

// A single name is shown as it is; any other count, an empty list included, is shown as a number
// of players.
std::string StandInMessage(std::span<const std::string> names) {
  if (names.size() == 1) return FillText(Tr("Игрок &1%s&0\r\nотключился: за него\r\nиграет компьютер"), {names[0]});
  return FillText(Tr("Отключились игроки: &1%d&0\r\nза них играет\r\nкомпьютер"), {Number(static_cast<int>(names.size()))});
}

std::string ReturnedMessage(std::span<const std::string> names) {
  if (names.size() == 1) return FillText(Tr("Игрок &1%s&0\r\nвернулся в игру"), {names[0]});
  return FillText(Tr("Вернулись в игру\r\nигроки: &1%d&0"), {Number(static_cast<int>(names.size()))});
}
