#pragma once
// Makes the windows of the student register known by class name (platform/mdi.h).

void registerStudentWindows();
void registerTimetableWindows();
void registerKrsWindows();
void registerAttendanceWindows();
