#pragma once
// The main menu as data: one row per item in menu order, depth 0 for the top-level menus.

struct MenuRow {
    enum Kind { Submenu, Separator, Command, Hidden };
    int depth;
    const char *name;    // the item's objectName, e.g. "MN9_7_2"
    const char *caption; // nullptr for a separator
    Kind kind;
    const char *handler; // the command handler the item runs (commands only)
};

// Every row, in order.
const MenuRow *menuRows(int *count);
