#pragma once
// Helpers of the fuzz targets: the input as text, and a failed check that stops the fuzzer.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

inline std::string texte(const std::uint8_t* data, std::size_t taille)
{
  return std::string(reinterpret_cast<const char*>(data), taille);
}

// The input cut at each newline.
inline std::vector<std::string> lignes(const std::string& s)
{
  std::vector<std::string> r(1);
  for (char c : s) {
    if (c == '\n') {
      r.emplace_back();
    } else {
      r.back() += c;
    }
  }
  return r;
}

[[noreturn]] inline void echec(const std::string& quoi)
{
  std::fprintf(stderr, "check failed: %s\n", quoi.c_str());
  std::abort();
}

inline void verifie(bool condition, const std::string& quoi)
{
  if (!condition) {
    echec(quoi);
  }
}
