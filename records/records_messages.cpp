/*
 * Builds the records panel's texts: one fixed message per file notice, and a congratulation naming
 * the records a win broke.
 */
#include "records/records_messages.h"

#include "base/catalogue.h"

std::string RecordsNoticeText(TRecordsNotice notice) {
  switch (notice) {
    case TRecordsNotice::MovedAside: return Tr("Файл рекордов повреждён:\r\nон отложен в сторону,\r\nначат новый");
    case TRecordsNotice::Unwritable: return Tr("Рекорды не ведутся:\r\nфайл рекордов\r\nнельзя записать");
    case TRecordsNotice::Newer: return Tr("Рекорды не ведутся:\r\nих файл от более\r\nновой версии игры");
    case TRecordsNotice::None: break;
  }
  return {};
}

std::string RecordsBrokenText(const TRecordsBroken& broken) {
  // N_ marks a label for extraction, and Tr translates it when the line is built. The value sits
  // between the &1 and &0 markers.
  const auto line = [](const char* label, int value) { return Tr(label) + "&1" + std::to_string(value) + "&0"; };
  // With both records there is one plural heading and two lines. With neither, the text is empty.
  if (broken.FastestWin && broken.BiggestTurn)
    return Tr("Новые рекорды!\r\n") + line(N_("ходов до победы: "), *broken.FastestWin) + "\r\n" +
           line(N_("очков за ход: "), *broken.BiggestTurn);
  if (broken.FastestWin) return Tr("Новый рекорд!\r\n") + line(N_("ходов до победы: "), *broken.FastestWin);
  if (broken.BiggestTurn) return Tr("Новый рекорд!\r\n") + line(N_("очков за ход: "), *broken.BiggestTurn);
  return {};
}
