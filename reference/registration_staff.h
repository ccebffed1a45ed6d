#pragma once
// Makes the staff, title, regency, school, fee-type and admission-calendar windows known
// by class name (platform/mdi.h), replacing their placeholders in the main menu.

void registerStaffWindows();
