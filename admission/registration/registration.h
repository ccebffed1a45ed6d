#pragma once
// The admission registration window library's windows, made known by class name
// (platform/mdi.h).

void registerAdmissionRegistrationWindows();
