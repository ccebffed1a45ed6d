#pragma once
// Makes the rights editor and the user manager known by class name (platform/mdi.h).

void registerAdminWindows();
