#include "app/window/save_name.h"

namespace numchart {

QString SaveName(const QString& chosen, const QString& extension) {
  if (chosen.size() < 4 || chosen.at(chosen.size() - 4) != QLatin1Char('.')) return chosen + extension;
  return chosen;
}

}  // namespace numchart
