// Placed ahead of Qt's own headers for the libraries that paint but own no window: any
// QtWidgets header pulls this one in first and stops the build here.
#error "Only src/app may use QtWidgets: paint with QPainter on the device you are given."
