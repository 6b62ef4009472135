#include "web/shared_gl_context.h"

#include <QCoreApplication>
#include <QOpenGLContext>

// Qt's own setter of the global share context (exported by QtGui, not in its
// public headers): what QGuiApplication calls at start-up for
// Qt::AA_ShareOpenGLContexts.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);

namespace drovash {

void EnsureSharedGlContext() {
    if (QOpenGLContext::globalShareContext())
        return;
    // Lives as long as the application, like the one Qt would have made.
    // Creating it would load the GL driver (with software GL, LLVM: about
    // 45 MB) for nothing.
    qt_gl_set_global_share_context(new QOpenGLContext(QCoreApplication::instance()));
}

} // namespace drovash
