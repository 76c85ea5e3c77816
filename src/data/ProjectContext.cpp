#include "data/ProjectContext.h"

namespace data {

namespace {

SimpleProjectContext& emptyContext() {
    static SimpleProjectContext context;
    return context;
}

ProjectContext* installed = nullptr;

} // namespace

ProjectContext& projectContext() {
    return installed != nullptr ? *installed : emptyContext();
}

ProjectContext* setProjectContext(ProjectContext* context) {
    ProjectContext* previous = installed;
    installed = context;
    return previous;
}

ScopedProjectContext::ScopedProjectContext(ProjectContext& context)
    : previous_(setProjectContext(&context)) {}

ScopedProjectContext::~ScopedProjectContext() {
    setProjectContext(previous_);
}

} // namespace data
