// Kept apart from the dialogs so that only suites that script modal windows link the
// window layer.
#include "tests/support/scripteddialogs.h"

#include "platform/mdi.h"

#include <gtest/gtest.h>

ModalScripts::ModalScripts(Unscripted unscripted)
{
    // Each modal window is matched first against a class script, then against the next queued
    // step, then against every_, and only then is treated as unscripted; a class script's window
    // returns 0.
    setModalRunner([this, unscripted](QWidget *w) {
        const QString cls = QString::fromLatin1(w->metaObject()->className());
        opened << cls;
        // Class scripts are checked in the order on() added them, so the first match wins and
        // serves every later window of that class, while a step is used once.
        for (const auto &[name, script] : scripts_)
            if (name == cls) {
                script(w);
                return 0;
            }
        if (!steps.empty()) {
            auto step = std::move(steps.front());
            steps.pop_front();
            return step(w);
        }
        if (every_)
            return every_(w);
        if (unscripted == Unscripted::Fail)
            ADD_FAILURE() << "unexpected modal window " << cls.toStdString();
        return 0;
    });
}

// Installs an empty runner in place of the lambda that captures this.
ModalScripts::~ModalScripts() { setModalRunner({}); }

void ModalScripts::on(const QString &className, std::function<void(QWidget *)> script)
{
    scripts_.append({className, std::move(script)});
}
