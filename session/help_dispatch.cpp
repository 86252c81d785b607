#include "session/help_dispatch.h"

namespace help_dispatch {

QString helpWindowClass(int helpNumber) {
    if (helpNumber >= 1 && helpNumber <= 38) return QStringLiteral("HelpWindow") + QString::number(helpNumber);
    switch (helpNumber) {
    case 55: return QStringLiteral("HelpWindow5a");
    case 155: return QStringLiteral("HelpWindow15a");
    case 305: return QStringLiteral("HelpWindow30a");
    default: return {};
    }
}

int topicCheck(const std::array<bool, 11>& ticked) {
    for (int k = 1; k <= 10; ++k)
        if (ticked[static_cast<std::size_t>(k)]) return 1;
    return 0;
}

QString revisionPageClass(const std::array<bool, 11>& ticked) {
    for (int k = 1; k <= 10; ++k)
        if (ticked[static_cast<std::size_t>(k)]) return QStringLiteral("Revision") + QString::number(k);
    return QStringLiteral("Revision1");
}

QString windowToOpen(int w, const std::array<bool, 11>& ticked) {
    return w != 0 ? helpWindowClass(w) : revisionPageClass(ticked);
}

} // namespace help_dispatch
