#pragma once
// The harmonic ranks: 1 to nbrangs, rank 0 standing for the mean value.
#include <array>
#include <cstddef>
#include <numbers>

namespace harmonie {

inline constexpr int nbrangs = 12;

// A value per rank, indexed by rank 0..nbrangs.
using tablerang = std::array<double, nbrangs + 1>;

// The place of rank n in a table per rank.
constexpr std::size_t rg(int n) { return static_cast<std::size_t>(n); }

// The RMS value of rank n's line of peak value crete: crete / sqrt 2 for a sine, the mean itself
// for rank 0.
constexpr double efficaceraie(int n, double crete) { return n == 0 ? crete : crete / std::numbers::sqrt2; }

} // namespace harmonie
