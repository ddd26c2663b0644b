<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>AttentionRealTimeMonitor</name>
    <message>
        <source>AttentionRealTimeMonitor</source>
        <translation>AttentionRealTimeMonitor</translation>
    </message>
    <message>
        <source>&lt;span style="font-size:14px;"&gt;最小化&lt;/span&gt;</source>
        <translation>&lt;span style="font-size:14px;"&gt;Minimizar&lt;/span&gt;</translation>
    </message>
    <message>
        <source>注意力分析</source>
        <translation>Análisis de la atención</translation>
    </message>
    <message>
        <source>注视屏幕</source>
        <translation>Mirar la pantalla</translation>
    </message>
    <message>
        <source>状态记录：</source>
        <translation>Registro de estado:</translation>
    </message>
    <message>
        <source>以上信息仅供参考并非医疗建议，请始终咨询医生或者其他合格专业人士</source>
        <translation>Información solo orientativa, no es consejo médico. Consulte siempre a un médico u otro profesional cualificado.</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>Very focused on your task! Keep it up.</source>
        <translation>¡Muy concentrado en tu tarea! Sigue así.</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buena</translation>
    </message>
    <message>
        <source>Keep your focus on your task. Keep it up.</source>
        <translation>Mantén la atención en tu tarea. Sigue así.</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Mala</translation>
    </message>
    <message>
        <source>Please concentrate on your task and stay focused.</source>
        <translation>Concéntrate en tu tarea y mantén la atención.</translation>
    </message>
</context>
<context>
    <name>DistanceDetailWgt</name>
    <message>
        <source>DistanceDetailWgt</source>
        <translation>DistanceDetailWgt</translation>
    </message>
    <message>
        <source>&lt;span style="font-size:14px;"&gt;最小化&lt;/span&gt;</source>
        <translation>&lt;span style="font-size:14px;"&gt;Minimizar&lt;/span&gt;</translation>
    </message>
    <message>
        <source>距离分析</source>
        <translation>Distancia visual</translation>
    </message>
    <message>
        <source>优秀</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>非常棒，保持良好的用眼距离！</source>
        <translation>¡Genial! Mantén una buena distancia de visión.</translation>
    </message>
    <message>
        <source>距屏幕一臂远</source>
        <translation>A un brazo de la pantalla</translation>
    </message>
    <message>
        <source>脖子垂直于地面</source>
        <translation>Cuello recto</translation>
    </message>
    <message>
        <source>腰部贴紧椅背</source>
        <translation>Espalda contra la silla</translation>
    </message>
    <message>
        <source>状态记录</source>
        <translation>Registro de estado</translation>
    </message>
    <message>
        <source>以上信息仅供参考，并非医疗建议，请始终咨询医生或其他合格专业人士</source>
        <translation>Información solo orientativa, no es consejo médico. Consulte siempre a un médico u otro profesional cualificado.</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buena</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Mala</translation>
    </message>
    <message>
        <source>Great viewing distance! Keep it up.</source>
        <translation>¡Distancia de visión perfecta! Sigue así.</translation>
    </message>
    <message>
        <source>Adequate viewing distance. Keep it up.</source>
        <translation>Distancia de visión adecuada. Sigue así.</translation>
    </message>
    <message>
        <source>You are too close. Please move farther from the screen.</source>
        <translation>Estás demasiado cerca. Aléjate un poco de la pantalla.</translation>
    </message>
</context>
<context>
    <name>FatigueRealTimeMonitor</name>
    <message>
        <source>FatigueRealTimeMonitor</source>
        <translation>FatigueRealTimeMonitor</translation>
    </message>
    <message>
        <source>&lt;span style="font-size:14px;"&gt;最小化&lt;/span&gt;</source>
        <translation>&lt;span style="font-size:14px;"&gt;Minimizar&lt;/span&gt;</translation>
    </message>
    <message>
        <source>疲劳度分析</source>
        <translation>Análisis de la fatiga</translation>
    </message>
    <message>
        <source>张嘴打哈欠</source>
        <translation>Bostezos</translation>
    </message>
    <message>
        <source>闭眼打瞌睡</source>
        <translation>Ojos cerrados</translation>
    </message>
    <message>
        <source>状态记录：</source>
        <translation>Registro de estado:</translation>
    </message>
    <message>
        <source>以上信息仅供参考并非医疗建议，请始终咨询医生或者其他合格专业人士</source>
        <translation>Información solo orientativa, no es consejo médico. Consulte siempre a un médico u otro profesional cualificado.</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bien</translation>
    </message>
    <message>
        <source>Energetic and alert! Keep it up.</source>
        <translation>¡Con energía y atento! Sigue así.</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Regular</translation>
    </message>
    <message>
        <source>You look a little tired. Please get up and move around.</source>
        <translation>Pareces un poco cansado. Levántate y muévete un poco.</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Cansado</translation>
    </message>
    <message>
        <source>You look weary. Please take a break.</source>
        <translation>Pareces cansado. Tómate un descanso.</translation>
    </message>
    <message>
        <source>Exhausted</source>
        <translation>Agotado</translation>
    </message>
    <message>
        <source>You look exhausted. Please take a break and rest.</source>
        <translation>Pareces agotado. Para y descansa un rato.</translation>
    </message>
</context>
<context>
    <name>PostureDetailWgt</name>
    <message>
        <source>PostureDetailWgt</source>
        <translation>PostureDetailWgt</translation>
    </message>
    <message>
        <source>&lt;span style="font-size:14px;"&gt;最小化&lt;/span&gt;</source>
        <translation>&lt;span style="font-size:14px;"&gt;Minimizar&lt;/span&gt;</translation>
    </message>
    <message>
        <source>坐姿分析</source>
        <translation>Análisis de la postura</translation>
    </message>
    <message>
        <source>优秀</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>非常棒，保持良好的坐姿！</source>
        <translation>¡Genial! Mantén una buena postura.</translation>
    </message>
    <message>
        <source>脊柱垂直于地面</source>
        <translation>Columna recta</translation>
    </message>
    <message>
        <source>双肩平行于地面</source>
        <translation>Hombros nivelados</translation>
    </message>
    <message>
        <source>脖子垂直于地面</source>
        <translation>Cuello recto</translation>
    </message>
    <message>
        <source>腰背挺直</source>
        <translation>Espalda erguida</translation>
    </message>
    <message>
        <source>状态记录</source>
        <translation>Registro de estado</translation>
    </message>
    <message>
        <source>以上信息仅供参考，并非医疗建议，请始终咨询医生或其他合格专业人士</source>
        <translation>Información solo orientativa, no es consejo médico. Consulte siempre a un médico u otro profesional cualificado.</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buena</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Mala</translation>
    </message>
    <message>
        <source>Great sitting posture! Keep it up.</source>
        <translation>¡Tu postura es perfecta! Sigue así.</translation>
    </message>
    <message>
        <source>Good posture with occasional body slouching or slanting. Keep it up.</source>
        <translation>Buena postura, aunque a veces te encorvas o te inclinas.</translation>
    </message>
    <message>
        <source>Please adjust your posture and stand up straight.</source>
        <translation>Corrige tu postura y siéntate recto.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;You perform &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;well.&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; Keep it up.&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;Lo estás haciendo &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;bien.&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; Sigue así.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;Keep &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Distance&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; for healthy eyes&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;Mantén la &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;distancia&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; para cuidar tus ojos&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;Proper posture keeps you &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;positive&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;Una buena postura te mantiene &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;positivo&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Close&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; your PC and look outside&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Cierra&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; el PC y mira por la ventana&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Stay focused,&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; Look at me now&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Concéntrate,&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; mira la pantalla&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Stand up and move,&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; Clear your head&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Levántate y muévete,&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; despeja la mente&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Take care of yourself&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; during work and study&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Cuídate&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; mientras trabajas y estudias&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>RealTimeStatusWgt</name>
    <message>
        <source>RealTimeStatusWgt</source>
        <translation>RealTimeStatusWgt</translation>
    </message>
    <message>
        <source>您的状态   良好   请继续保持哦～</source>
        <translation>Tu estado es bueno. ¡Sigue así!</translation>
    </message>
    <message>
        <source>健康距离</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>良好</source>
        <translation>Buena</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>电脑使用时长</source>
        <translation>Tiempo de uso del PC</translation>
    </message>
    <message>
        <source>timeProgress</source>
        <translation>timeProgress</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>4:20</source>
        <translation>4:20</translation>
    </message>
    <message>
        <source>健康坐姿</source>
        <translation>Postura</translation>
    </message>
    <message>
        <source>优秀</source>
        <translation>Óptima</translation>
    </message>
    <message>
        <source>疲劳程度</source>
        <translation>Fatiga</translation>
    </message>
    <message>
        <source>轻度</source>
        <translation>Leve</translation>
    </message>
    <message>
        <source>注意力</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>较差</source>
        <translation>Mala</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Óptima</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buena</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Mala</translation>
    </message>
    <message>
        <source>Sober</source>
        <translation>Nula</translation>
    </message>
    <message>
        <source>Mild</source>
        <translation>Leve</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Severe</source>
        <translation>Severa</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Well</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Slack</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;Torvex Senzo is &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;taking care&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; of your health.&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;Torvex Senzo está &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;cuidando&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; de tu salud.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Curava &lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;disabled&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Torvex Senzo &lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;desactivado&lt;/font&gt;</translation>
    </message>
    <message>
        <source>hr</source>
        <translation>h</translation>
    </message>
    <message>
        <source>min</source>
        <comment>short</comment>
        <translation>min</translation>
    </message>
    <message>
        <source>min</source>
        <comment>long</comment>
        <translation>min</translation>
    </message>
</context>
</TS>
