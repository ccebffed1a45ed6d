#pragma once
// Makes the course, course-group, course-print, course-copy, room and lecture-hour
// windows known by class name (platform/mdi.h), replacing their placeholders.

void registerCourseWindows();
