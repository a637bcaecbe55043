#pragma once
// "Porovnať" in the window: the second person asked for (typed, or a client
// kept on this computer), drawn as alone, and the pair shown in its window;
// a refused date or name said in its box, naming the second person, and
// asked for again with what was typed.
#include <memory>

#include "app/window/form_services.h"
#include "app/window/pair_window.h"

class QWidget;

namespace numchart {

class PairFlow {
 public:
  PairFlow(const FormServices& services, QWidget* parent);
  ~PairFlow();

  // first: the person and chart on show.
  void Compare(const PairSide& first);
  PairWindow* Window() const { return window_.get(); }

 private:
  const FormServices& services_;
  QWidget* parent_;
  std::unique_ptr<PairWindow> window_;
};

}  // namespace numchart
