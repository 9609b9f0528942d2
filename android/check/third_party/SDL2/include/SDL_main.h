/* Stand-in: SDL's header of this name, included first into main.cpp on the phone. */
