#include "records/records_messages.h"

#include "base/cp1251.h"

std::string RecordsNoticeText(TRecordsNotice notice) {
  switch (notice) {
    case TRecordsNotice::MovedAside: return Cp1251("Файл рекордов повреждён:\r\nон отложен в сторону,\r\nначат новый");
    case TRecordsNotice::Unwritable: return Cp1251("Рекорды не ведутся:\r\nфайл рекордов\r\nнельзя записать");
    case TRecordsNotice::Newer: return Cp1251("Рекорды не ведутся:\r\nих файл от более\r\nновой версии игры");
    case TRecordsNotice::None: break;
  }
  return {};
}

std::string RecordsBrokenText(const TRecordsBroken& broken) {
  const auto line = [](const char* label, int value) { return Cp1251(label) + "&1" + std::to_string(value) + "&0"; };
  if (broken.FastestWin && broken.BiggestTurn)
    return Cp1251("Новые рекорды!\r\n") + line("ходов до победы: ", *broken.FastestWin) + "\r\n" +
           line("очков за ход: ", *broken.BiggestTurn);
  if (broken.FastestWin) return Cp1251("Новый рекорд!\r\n") + line("ходов до победы: ", *broken.FastestWin);
  if (broken.BiggestTurn) return Cp1251("Новый рекорд!\r\n") + line("очков за ход: ", *broken.BiggestTurn);
  return {};
}
