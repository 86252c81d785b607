#pragma once
// The help windows of parallelograms: worked examples 1 to 9 on four pages. Each is its layout
// data and its figure (help_window<n>.cpp); the help-window template of Page gives them their
// opening, Close, Back and Next.
#include "ui/tutorial/engine/page.h"

// Examples 1-3: the parallelogram PQRS with its height ST (figure Parm1).
class HelpWindow5 : public tutorial::Page {
public:
    HelpWindow5();
    static const tutorial::PageSpec& spec();
};

// Example 4: the parallelogram ABCD with its height DP (figure Parm4).
class HelpWindow5a : public tutorial::Page {
public:
    HelpWindow5a();
    static const tutorial::PageSpec& spec();
};

// Examples 5-6: the parallelogram PQRS with its heights ST and SU (figure Parm2).
class HelpWindow6 : public tutorial::Page {
public:
    HelpWindow6();
    static const tutorial::PageSpec& spec();
};

// Examples 7-9: the parallelogram ABCD with its heights AH and BK (figure Parm3).
class HelpWindow7 : public tutorial::Page {
public:
    HelpWindow7();
    static const tutorial::PageSpec& spec();
};
