#pragma once
// Kind 6, a list of verses: the cross references of a verse (the window's
// XrefVerseNo) or any verse list, a page at a time (list_kind.h). The
// caption tells where the entry at the top stands in the list.

#include "display/qt/list_kind.h"

namespace velmora {

class VerseListKind : public ListKind {
  public:
    explicit VerseListKind(TMdiChild& window);

  protected:
    std::string HeaderText() override;
    std::string Caption(int entry) override;
};

}  // namespace velmora
