#include "tutorial/engine/pages.h"

namespace tutorial {

// The pages join as they are built; none exists yet.
bool pageExists(const QString&) { return false; }

bool openPage(const QString& className) { return pageExists(className); }

} // namespace tutorial
