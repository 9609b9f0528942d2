# Fails on purpose: a failed expect must make the driver exit with status 1.
frames 1
expect time > 100
