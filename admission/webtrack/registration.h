#pragma once
// The web-track window library's windows, made known by class name (platform/mdi.h).

void registerAdmissionWebTrackWindows();
