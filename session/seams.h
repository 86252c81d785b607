#pragma once
// The program's seams to the outside world: random numbers, the tick counter, the beep and
// the web-address opener. The program uses the real ones; tests put in their own.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace seams {

// One uniform source of random numbers in [0, 1) for the whole program.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

// Seeded from entropy (the program's source) or from a given seed (tools, benchmarks).
std::unique_ptr<RandomSource> makeEntropySource();
std::unique_ptr<RandomSource> makeSeededSource(unsigned long long seed);

// Returns the given draws in order; when they run out it calls onExhausted (which may
// throw) and then returns 0.
class ScriptedSource : public RandomSource {
public:
    explicit ScriptedSource(std::vector<double> draws, std::function<void()> onExhausted = {});
    double next() override;
    std::size_t used() const { return pos_; }
    std::size_t remaining() const { return draws_.size() - pos_; }

private:
    std::vector<double> draws_;
    std::size_t pos_ = 0;
    std::function<void()> onExhausted_;
};

// Installs a source; the previous one is dropped. Passing null restores an entropy source.
void setRandomSource(std::unique_ptr<RandomSource> source);
RandomSource& randomSource();

// The tick counter: 60 ticks a second, monotonic. Tests may replace it.
void setTickSource(std::function<long long()> ticks);  // empty restores the real clock
long long Ticks();

// The system beep and the browser opener go through replaceable hooks.
void setBeepHook(std::function<void()> hook);
void Beep();
void setOpenUrlHook(std::function<void(const QString&)> hook);
void openUrl(const QString& url);

} // namespace seams

// The program's random number: uniform in [0, 1).
inline double Rnd() { return seams::randomSource().next(); }
