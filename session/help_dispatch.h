#pragma once
// Which teaching page the help button opens: the help window of the sum on screen by its help
// number, or, before the first sum, the revision page of the first ticked topic.
#include <QString>
#include <array>

namespace help_dispatch {

// The help window class of a help number: 1 to 38 -> "HelpWindow<n>", 55 -> "HelpWindow5a",
// 155 -> "HelpWindow15a", 305 -> "HelpWindow30a"; any other number -> "" (no window).
QString helpWindowClass(int helpNumber);

// The revision page of the first ticked topic (ticked[k] for topic k = 1..10; element 0 unused),
// or "Revision1" when none is ticked.
QString revisionPageClass(const std::array<bool, 11>& ticked);

// 1 when some topic is ticked, else 0.
int topicCheck(const std::array<bool, 11>& ticked);

// The window a push of the help button opens, with help number `w` (0 before the first sum).
QString windowToOpen(int w, const std::array<bool, 11>& ticked);

} // namespace help_dispatch
