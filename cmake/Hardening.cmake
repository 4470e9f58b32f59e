# Release hardening flags (filled in by the packaging work).
