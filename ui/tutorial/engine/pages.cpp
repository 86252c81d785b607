#include "ui/tutorial/engine/pages.h"

#include "ui/tutorial/arcs/pages.h"
#include "ui/tutorial/circles/pages.h"
#include "ui/tutorial/cylinders/pages.h"
#include "ui/tutorial/hemispheres/pages.h"
#include "ui/tutorial/parallelograms/pages.h"
#include "ui/tutorial/prisms/pages.h"
#include "ui/tutorial/pyramids/pages.h"
#include "ui/tutorial/rectangles/pages.h"
#include "ui/tutorial/spheres/pages.h"
#include "ui/tutorial/trapeziums/pages.h"
#include "ui/tutorial/triangles/pages.h"

namespace tutorial {
namespace {

// Every page of the program: the pages each topic's folder lists, topics in their order (the
// hemispheres' help windows after the spheres').
const std::vector<PageEntry>& table() {
    static const std::vector<PageEntry> all = [] {
        std::vector<PageEntry> t;
        for (auto topicPages : {rectangles::pages, parallelograms::pages, triangles::pages, trapeziums::pages,
                                circles::pages, arcs::pages, prisms::pages, cylinders::pages,
                                pyramids::pages, spheres::pages, hemispheres::pages})
            for (PageEntry& e : topicPages()) t.push_back(std::move(e));
        return t;
    }();
    return all;
}

const PageEntry* find(const QString& className) {
    for (const PageEntry& e : table())
        if (e.className == className) return &e;
    return nullptr;
}

} // namespace

bool pageExists(const QString& className) { return find(className) != nullptr; }

const PageSpec* pageSpec(const QString& className) {
    const PageEntry* e = find(className);
    return e && e->spec ? &e->spec() : nullptr;
}

QStringList pageNames() {
    QStringList out;
    for (const PageEntry& e : table()) out << e.className;
    return out;
}

bool openPage(const QString& className) {
    const PageEntry* e = find(className);
    if (!e) return false;
    e->show();
    return true;
}

} // namespace tutorial
