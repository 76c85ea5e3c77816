#include "data/ProjectContext.h"

namespace data {

namespace {

SimpleProjectContext& emptyContext() {
    static SimpleProjectContext context;
    return context;
}

ProjectContext* installedContext = nullptr;

} // namespace

ProjectContext& projectContext() {
    return installedContext != nullptr ? *installedContext : emptyContext();
}

ProjectContext* setProjectContext(ProjectContext* context) {
    ProjectContext* previous = installedContext;
    installedContext = context;
    return previous;
}

ScopedProjectContext::ScopedProjectContext(ProjectContext& context)
    : previous_(setProjectContext(&context)) {}

ScopedProjectContext::~ScopedProjectContext() {
    setProjectContext(previous_);
}

} // namespace data
