#include "resources/art.h"

namespace art {

std::vector<Drawing> circleAnimationDrawings() { return {}; }

} // namespace art
