# Installation rules are written here.
