#pragma once
// The harmonic ranks: 1 to nbrangs, rank 0 standing for the mean value.
#include <array>
#include <cstddef>

namespace harmonie {

inline constexpr int nbrangs = 12;

// A value per rank, indexed by rank 0..nbrangs.
using tablerang = std::array<double, nbrangs + 1>;

// The place of rank n in a table per rank.
constexpr std::size_t rg(int n) { return static_cast<std::size_t>(n); }

} // namespace harmonie
