#pragma once

#include <string>

#include "records/record_rows.h"
#include "records/records_keeper.h"

// How long the congratulation of a win stays in the panel before the records it broke: 3 s.
inline constexpr int RecordsNewsDelayTicks = 200;

// The panel's texts, Windows-1251: what happened to the records file, and what a win broke.
std::string RecordsNoticeText(TRecordsNotice notice);
std::string RecordsBrokenText(const TRecordsBroken& broken);
