#pragma once
// The exports' pictures and files on Qt: pictures drawn as SVG, PDF or PNG, files written through
// a temporary file renamed over them only when written whole (ui/ecritureatomique), or to
// standard output.
#include <QString>
#include <QStringList>

#include "commandline/exports.h"

namespace harmonie {

class ecrivainqt : public ecrivain {
public:
  std::string image(formatimage f, int W, int H, const routinedessin& d, const std::string& titre) override;
  std::optional<std::string> ecris(const std::string& fichier, const std::string& octets) override;
  std::optional<std::string> verifie(const std::string& fichier) override;
};

// The arguments as the program receives them, each in the system's encoding.
std::vector<std::string> argumentsde(int argc, const char* const* argv);
std::vector<std::string> argumentsde(const QStringList& arguments);

// True when an argument is one of Qt's own options (-platform, -style, -display...), which the
// application takes away from the list before we read it.
bool optionsqt(const std::vector<std::string>& arguments);

} // namespace harmonie
