// Kept apart from the dialogs so that only suites that script modal windows link the
// window layer.
#include "tests/support/scripteddialogs.h"

#include "platform/mdi.h"

#include <gtest/gtest.h>

ModalScripts::ModalScripts()
{
    setModalRunner([this](QWidget *w) {
        const QString cls = QString::fromLatin1(w->metaObject()->className());
        opened << cls;
        for (const auto &[name, script] : scripts_)
            if (name == cls) {
                script(w);
                return 0;
            }
        ADD_FAILURE() << "unexpected modal window " << cls.toStdString();
        return 0;
    });
}

ModalScripts::~ModalScripts() { setModalRunner({}); }

void ModalScripts::on(const QString &className, std::function<void(QWidget *)> script)
{
    scripts_.append({className, std::move(script)});
}
