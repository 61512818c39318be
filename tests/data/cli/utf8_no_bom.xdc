# Порты с русскими именами, UTF-8 без метки порядка байтов
set_property PACKAGE_PIN 23 [get_ports ЖУК]
set_property PACKAGE_PIN 86 [get_ports {СВЕТ}]
