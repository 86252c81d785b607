#pragma once
#include <QImage>
#include <memory>

// A picture resource as the program holds it: a shared reference to one loaded image, or
// none (an empty reference). Pictures are compared by identity, never by content.
using Picture = std::shared_ptr<const QImage>;
