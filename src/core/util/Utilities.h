#pragma once

/// Small shared operations, declared by topic in the headers beside this one. Add to them in
/// `ZanuApp::Common::Utilities`; call them as `Utilities::name` from anywhere in `ZanuApp`.
namespace ZanuApp::Common::Utilities {}

namespace ZanuApp {
namespace Utilities = Common::Utilities;  // NOLINT(misc-unused-alias-decls)
}
