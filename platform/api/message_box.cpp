/*
 * Keeps a process-wide pointer to the current box, starting at a box that discards every text.
 */
#include "platform/api/message_box.h"

namespace {

class TSilentMessageBox final : public IMessageBox {
public:
  void Show(const std::string&) override {}
};

TSilentMessageBox SilentBox;
IMessageBox* Installed = &SilentBox;

}  // namespace

IMessageBox& MessageBox() { return *Installed; }

// Scopes restore in reverse order of creation, so nested ones unwind to the right box.
TMessageBoxScope::TMessageBoxScope(IMessageBox& box) : FPrevious(Installed) { Installed = &box; }

TMessageBoxScope::~TMessageBoxScope() { Installed = FPrevious; }
