#include "session/seams.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QUrl>
#include <random>

namespace seams {
namespace {

class MersenneSource : public RandomSource {
public:
    explicit MersenneSource(unsigned long long seed) : engine_(seed) {}
    double next() override { return dist_(engine_); }

private:
    std::mt19937_64 engine_;
    std::uniform_real_distribution<double> dist_{0.0, 1.0};
};

std::unique_ptr<RandomSource>& current() {
    static std::unique_ptr<RandomSource> source = makeEntropySource();
    return source;
}

std::function<long long()>& tickHook() {
    static std::function<long long()> hook;
    return hook;
}

std::function<void()>& beepHook() {
    static std::function<void()> hook;
    return hook;
}

std::function<void(const QString&)>& urlHook() {
    static std::function<void(const QString&)> hook;
    return hook;
}

} // namespace

std::unique_ptr<RandomSource> makeEntropySource() {
    std::random_device rd;
    const unsigned long long seed = (static_cast<unsigned long long>(rd()) << 32) ^ rd();
    return std::make_unique<MersenneSource>(seed);
}

std::unique_ptr<RandomSource> makeSeededSource(unsigned long long seed) {
    return std::make_unique<MersenneSource>(seed);
}

ScriptedSource::ScriptedSource(std::vector<double> draws, std::function<void()> onExhausted)
    : draws_(std::move(draws)), onExhausted_(std::move(onExhausted)) {}

double ScriptedSource::next() {
    if (pos_ >= draws_.size()) {
        if (onExhausted_) onExhausted_();
        return 0.0;
    }
    return draws_[pos_++];
}

void setRandomSource(std::unique_ptr<RandomSource> source) {
    current() = source ? std::move(source) : makeEntropySource();
}

RandomSource& randomSource() { return *current(); }

void setTickSource(std::function<long long()> ticks) { tickHook() = std::move(ticks); }

long long Ticks() {
    if (tickHook()) return tickHook()();
    // Counted from the system's monotonic reference (its start), not from the program's first
    // reading: a sum started at that first reading would otherwise start at second 0, and the
    // clock does not run for a sum whose start second is 0.
    QElapsedTimer now;
    now.start();
    return now.msecsSinceReference() * 60 / 1000;
}

void setBeepHook(std::function<void()> hook) { beepHook() = std::move(hook); }

void Beep() {
    // The application installs the platform's beep at start-up.
    if (beepHook()) beepHook()();
}

void setOpenUrlHook(std::function<void(const QString&)> hook) { urlHook() = std::move(hook); }

void openUrl(const QString& url) {
    if (urlHook()) urlHook()(url);
    else QDesktopServices::openUrl(QUrl(url));
}

} // namespace seams
