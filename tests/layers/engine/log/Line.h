// Included from core and including nothing back: one way, allowed.
