# Install rules for desktop data and the CPack .deb (filled in by the packaging work).
