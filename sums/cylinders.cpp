#include "sums/frame.h"

namespace sums {

// Sums of this topic are not made yet; the practice does not offer it.
TopicGenerators cylinders() { return {}; }

} // namespace sums
