#pragma once

#include "platform/object/Callback.h"

#include <map>

namespace velmora {

class App;
class DialogEvent;
class InputDialogBox1;

/// The dialogs that ask for a web address: one for opening and one for importing in each language, made on first use.
class AddressDialogs : public Object {
public:
    AddressDialogs(const Ref<App>& app, Callback<const std::string&> onConfirmed);

    /// The suggestion fills only a dialog that is new; any other offers what was last typed into it.
    void show(bool doImport, const std::string& suggestion);
    void fitToStage();
    void closeAll();
    /// Forgets the dialogs and their texts.
    void dropAll();

private:
    Bag geometry() const;
    void pickWWWHandler(DialogEvent& event);

    Weak<App> app_;
    Callback<const std::string&> onConfirmed_;
    /// By import flag and language.
    std::map<std::pair<bool, int>, Ref<InputDialogBox1>> dialogs_;
};

} // namespace velmora
