#include "resources/art.h"

namespace art {

std::vector<Drawing> cylinderAnimationDrawings() { return {}; }

} // namespace art
